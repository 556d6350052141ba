/*
 * Asks the desktop for one screen colour over D-Bus and hands the caller a colour, a failure text
 * or neither. A pick runs in two stages: the method call returns a request handle, and the colour
 * comes later in a Response signal on that handle. PortalRequest lives from the call to the
 * answer: it listens before the call goes out, follows the handle if the portal returns another,
 * and deletes itself when finished. The bus connection and the request counter stay in
 * PortalScreenPick, so a later pick reuses the connection under a new token. Answers need a
 * running Qt event loop.
 */
#include "desktop/portal_screen_pick.h"

#include <cmath>
#include <cstdlib>

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QTimer>

#include "sampler/screen_access.h"

namespace tintbook {

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// A failure has a text and no colour; a cancelled pick, finish({}), has neither, so the two can be
// told apart.
ScreenPickResult Failure(const QString& why) {
    return {std::nullopt, QStringLiteral("画面の色を取れませんでした。\n%1").arg(why)};
}

// The PickColor call failed: no portal on the bus, a portal that did not take the call in
// time, or a refusal.
ScreenPickResult CallFailure(const QDBusError& error, std::chrono::milliseconds limit) {
    // NoReply is what a call gets when its time limit runs out, so that text names the limit in
    // seconds: 5000 ms reads as 5.
    const QString what =
        error.type() == QDBusError::NoReply
            ? QStringLiteral("デスクトップのポータルが %1 秒待っても応えません。")
                  .arg(double(limit.count()) / 1000)
            : QStringLiteral("デスクトップのポータルが応えません（%1）。").arg(error.message());
    return Failure(what + QStringLiteral("\nxdg-desktop-portal と、このデスクトップに"
                                         "合うバックエンドが要ります。"));
}

// A component 0..1 as a level 0..255; nothing for a value that is no number.
std::optional<int> Level(double v) {
    // Tested before the clamp, which would let NaN through to lround, whose result is then
    // unspecified. Infinities are refused here too.
    if (!std::isfinite(v))
        return std::nullopt;
    // Values just outside the range are pulled in, then rounded: 1.02 gives 255, and 0.5 gives
    // 127.5 and so 128.
    return int(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// results["color"] of a successful pick: a structure of three doubles.
ScreenPickResult PickedColor(const QVariantMap& results) {
    const QString unreadable = QStringLiteral("デスクトップの返した色が読めません。");
    if (!results.contains(QStringLiteral("color")))
        return Failure(QStringLiteral("デスクトップが色を返しませんでした。"));
    const QVariant color = results.value(QStringLiteral("color"));
    // QtDBus leaves a structure inside a variant map undecoded, as a QDBusArgument; a plain type
    // such as a string arrives decoded and is refused here.
    if (color.metaType() != QMetaType::fromType<QDBusArgument>())
        return Failure(unreadable);
    // const picks the reading overloads of beginStructure and endStructure; the non-const ones
    // write.
    const QDBusArgument argument = color.value<QDBusArgument>();
    if (argument.currentSignature() != QStringLiteral("(ddd)"))
        return Failure(unreadable);
    double r = 0, g = 0, b = 0;
    argument.beginStructure();
    argument >> r >> g >> b;
    argument.endStructure();
    const std::optional<int> red = Level(r), green = Level(g), blue = Level(b);
    if (!red || !green || !blue)
        return Failure(unreadable);
    return {RGB(*red, *green, *blue), {}};
}

// Waits for the Response signal on one request handle and hands the answer on, once.
class PortalRequest : public QObject {
    Q_OBJECT
public:
    PortalRequest(QDBusConnection bus, QString handle, std::function<void(ScreenPickResult)> done)
        : bus_(std::move(bus)), handle_(std::move(handle)), done_(std::move(done)) {}

    bool listen() {
        return bus_.connect(kPortal, handle_, kRequest, QStringLiteral("Response"), this,
                            SLOT(Response(uint, QVariantMap)));
    }

    // The call gave the handle the portal chose; an older portal ignores the token asked for.
    void movedTo(const QString& handle) {
        if (handle == handle_)
            return;
        // Must run before handle_ changes, since the disconnect names the old handle.
        stopListening();
        handle_ = handle;
        listen();
    }

    // Listening ends before done_ runs, so that a later signal is not taken as a second answer.
    // Deletion is deferred because this runs inside a slot of this object or a handler of its
    // child watcher.
    void finish(const ScreenPickResult& result) {
        stopListening();
        done_(result);
        deleteLater();
    }

public slots:
    void Response(uint response, const QVariantMap& results) {
        if (response == 0)
            finish(PickedColor(results));
        else if (response == 1)
            finish({});
        else
            finish(Failure(QStringLiteral("デスクトップでの色の取得がうまくいきませんでした。")));
    }

private:
    void stopListening() {
        bus_.disconnect(kPortal, handle_, kRequest, QStringLiteral("Response"), this,
                        SLOT(Response(uint, QVariantMap)));
    }

    QDBusConnection bus_;
    QString handle_;
    std::function<void(ScreenPickResult)> done_;
};

// An unset variable becomes an empty view, since a string_view must not be built from a null
// pointer.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

bool ScreenClosedOnThisDesktop() {
    const ScreenAccess access = DetectScreenAccess(QGuiApplication::platformName().toStdString(),
                                                   Env("XDG_SESSION_TYPE"), Env("WAYLAND_DISPLAY"));
    return access == ScreenAccess::Wayland || access == ScreenAccess::XWayland;
}

PortalScreenPick::PortalScreenPick(bool screenClosed, bool busAnswers,
                                   std::optional<QDBusConnection> bus,
                                   std::chrono::milliseconds callLimit)
    : screenClosed_(screenClosed),
      busAnswers_(busAnswers),
      bus_(std::move(bus)),
      callLimit_(callLimit) {}

bool PortalScreenPick::needed() {
    return screenClosed_;
}

void PortalScreenPick::pick(std::function<void(ScreenPickResult)> done) {
    // Failures found before the call are reported from the event loop, after pick has returned.
    // This moves done away, so the caller must return at once.
    const auto failLater = [&done](const QString& why) {
        QTimer::singleShot(0, [done = std::move(done), why] { done(Failure(why)); });
    };
    if (!busAnswers_)
        return failLater(QStringLiteral("D-Bus のセッションバスが応答しません。"));
    if (!bus_)
        bus_ = QDBusConnection::sessionBus();
    QDBusConnection& bus = *bus_;
    if (!bus.isConnected())
        return failLater(QStringLiteral("D-Bus のセッションバスがありません。"));
    // The handle is known before the call, so the answer cannot arrive before we listen.
    const QString token = QStringLiteral("tintbook%1").arg(++requests_);
    // The portal's rule for the handle path: a bus name of :1.42 loses its colon and becomes 1_42,
    // so the first request is /org/freedesktop/portal/desktop/request/1_42/tintbook1.
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    auto* request = new PortalRequest(
        bus, QStringLiteral("%1/request/%2/%3").arg(kPortalPath, sender, token), std::move(done));
    request->listen();

    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortal, kPortalPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
        QStringLiteral("PickColor"));
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, int(callLimit_.count())), request);
    // With request as context, the handler is dropped if the request goes first; limit is copied
    // so that the handler does not need the PortalScreenPick. A good reply does not end the pick:
    // it settles the handle, and Response finishes.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, request,
                     [request, limit = callLimit_](QDBusPendingCallWatcher* answered) {
                         answered->deleteLater();
                         const QDBusPendingReply<QDBusObjectPath> reply = *answered;
                         if (reply.isError())
                             request->finish(CallFailure(reply.error(), limit));
                         else
                             request->movedTo(reply.value().path());
                     });
}

}  // namespace tintbook

#include "portal_screen_pick.moc"
