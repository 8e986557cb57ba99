#include "platform/lockedtrayicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>
#include <QVariant>

namespace
{
// The tray sizes panels use, and twice the common ones for a desktop at twice the scale.
constexpr int TraySizes[] = {16, 22, 24, 32, 44, 48, 64, 96, 128};

QPixmap drawPadlock(const QIcon &picture, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.paint(&painter, QRect(0, 0, size, size));

    // The lock takes the lower right 5/8 of the picture; its lines are whole pixels at every size.
    const qreal unit = size / 16.0;
    const qreal line = qMax(1.0, qRound(unit * 1.5) * 1.0);
    const QRectF body(size - 8.5 * unit, size - 6.5 * unit, 8 * unit, 6 * unit);
    const QRectF shackle(body.left() + 1.75 * unit, body.top() - 3.5 * unit, 4.5 * unit, 7 * unit);
    QPainterPath arc;
    arc.moveTo(shackle.left(), body.top());
    arc.arcTo(shackle, 180, -180);
    // A light edge first, so the dark lock shows on a dark panel too.
    painter.setPen(QPen(QColor(255, 255, 255, 230), line + 2 * qMax(1.0, unit)));
    painter.drawPath(arc);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(body.adjusted(-unit, -unit, unit, unit), 2 * unit, 2 * unit);
    painter.setPen(QPen(QColor(40, 40, 40), line));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 140, 20));
    painter.drawRoundedRect(body, unit, unit);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawEllipse(QPointF(body.center().x(), body.center().y() - 0.5 * unit), unit, unit);
    return pixmap;
}
} // namespace

QIcon withPadlock(const QIcon &picture)
{
    QIcon locked;
    for (int size : TraySizes)
        locked.addPixmap(drawPadlock(picture, size));
    return locked;
}

void showLockOnTray(QSystemTrayIcon *tray, bool locked)
{
    static const char *const Usual = "tresmoraUsualPicture";
    if (!tray->property(Usual).isValid())
        tray->setProperty(Usual, QVariant::fromValue(tray->icon()));
    const QIcon usual = tray->property(Usual).value<QIcon>();
    tray->setIcon(locked ? withPadlock(usual) : usual);
}
