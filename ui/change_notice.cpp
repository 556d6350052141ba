/*
 * Folds a burst of pokes into one queued signal, with a flag that marks it as outstanding.
 */
#include "ui/change_notice.h"

namespace tintbook {

void ChangeNotice::poke() {
    if (pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so a slot that pokes again queues another one.
            pending_ = false;
            emit changed();
        },
        Qt::QueuedConnection);
}

}  // namespace tintbook
