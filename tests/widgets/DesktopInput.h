#pragma once

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// Input as a desktop delivers it, for the pop-ups that must leave the
// keyboard where it is. A press first activates the clicked window, as a
// window manager does unless the window refuses the focus, and the toolkit
// runs what was posted meanwhile (deferred deletions too) before the
// release, and again after it. Keys go to the window that has the focus,
// not to a chosen widget.
namespace desktopinput {

// A widget the press takes away (its pop-up closed and deleted) gets no release.
inline void Click(QWidget* widget, QPoint pos = QPoint())
{
    const QPointer<QWidget> target(widget);
    QPointer<QWidget> window = widget->window();
    if (!(window->windowFlags() & Qt::WindowDoesNotAcceptFocus) && QApplication::activeWindow() != window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the clicked window did not become active");
    }
    if (!target) {
        qWarning("the clicked widget went before the press");
        return;
    }
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, pos);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (!target)
        return;
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, pos);
    QCoreApplication::processEvents();
}

// Latin-1 text, a key at a time; false when no window has the focus.
inline bool Type(const QString& text)
{
    for (const QChar c : text) {
        QWindow* focus = QGuiApplication::focusWindow();
        if (!focus)
            return false;
        QTest::keyClick(focus, c.toLatin1());
    }
    return true;
}

inline bool Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus)
        return false;
    QTest::keyClick(focus, key, modifiers);
    return true;
}

// An emoji folder of one picture (U+1F600) in the folder, as the program
// folder's "image/emoji" holds them; load it with PixPool::LoadEmojiFrom.
inline bool WriteEmojiFolder(const QString& folder)
{
    QFile list(folder + QStringLiteral("/emoji.dat"));
    if (!list.open(QIODevice::WriteOnly) || list.write("[1]\n1f600\n") < 0)
        return false;
    list.close();
    QImage face(18, 18, QImage::Format_ARGB32);
    face.fill(Qt::yellow);
    return face.save(folder + QStringLiteral("/1f600.png"));
}

// The shown top-level pop-ups of the class.
template<class Picker> QList<Picker*> ShownPopups()
{
    QList<Picker*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<Picker*>(w); p && p->isVisible())
            shown << p;
    }
    return shown;
}

} // namespace desktopinput
