// What a screen reader gets of the controls Qt knows nothing of: a swatch is a button named by
// its room when a click picks something (else a picture of a colour), and its default action
// is the click; a label column is skipped, as its rows reach the reader through the swatches.
// Qt builds these only when a reader asks, and forgets them when their control goes.
#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/controls.h"

namespace tintbook {

namespace {

class AccessibleSwatch : public QAccessibleWidget {
public:
    explicit AccessibleSwatch(Swatch* swatch) : QAccessibleWidget(swatch) {}

    QAccessible::Role role() const override {
        const Swatch* s = swatch();
        return s != nullptr && s->onActivate ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override {
        const Swatch* s = swatch();
        if (s != nullptr && t == QAccessible::Name && s->describe)
            return s->describe();
        if (s != nullptr && t == QAccessible::Description && s->explain)
            return s->explain();
        return QAccessibleWidget::text(t);
    }

    // A swatch of a keyboard group can take the focus, though only one of the group is a stop
    // of the Tab chain at a time.
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        if (const Swatch* s = swatch(); s != nullptr && s->onKey)
            st.focusable = true;
        return st;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (const Swatch* s = swatch(); s != nullptr && s->onActivate)
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        Swatch* s = swatch();
        if (s != nullptr && s->onActivate && name == pressAction())
            s->onActivate();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // Null once the swatch is gone: the object is held by a guarded pointer.
    Swatch* swatch() const { return static_cast<Swatch*>(widget()); }
};

class AccessibleColumn : public QAccessibleWidget {
public:
    explicit AccessibleColumn(QWidget* column)
        : QAccessibleWidget(column, QAccessible::StaticText) {}

    QString text(QAccessible::Text) const override { return {}; }

    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.invisible = true;
        return st;
    }
};

// Asked for every class of an object's ancestry, most derived first; the controls declare no
// class of their own to Qt, so they are told apart here.
QAccessibleInterface* AccessibleControl(const QString&, QObject* object) {
    if (auto* swatch = dynamic_cast<Swatch*>(object))
        return new AccessibleSwatch(swatch);
    if (auto* column = dynamic_cast<LineColumn*>(object))
        return new AccessibleColumn(column);
    return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleControl);
        return true;
    }();
    (void)installed;
}

}  // namespace tintbook
