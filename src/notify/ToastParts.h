#pragma once

#include <QPixmap>
#include <QRect>

#include <memory>

class QColor;
class QFont;
class QPainter;
class QStringList;

class QSkinButton;
class QWidget;
class Zentroapi;

// What the toasts of every feature share (sN below is DpiScaled(N)).

// The form of every toast: a fixed 380 x 90 window with the 13 x 13 close
// button "xButton_", both scaled for the screen (ScaleWidgetTreeForDpi); the
// button shows "btn_close.png" in every state, stands in the top-right
// corner at (width - 1 - button width - s10, s11) and closes the toast.
QSkinButton* SetUpToastForm(QWidget* toast, const QString& objectName);

// A skin image of the toasts (ResourcePixmap), read once per skin and scale:
// every toast shows the same few pictures.
QPixmap ToastPixmap(const QString& name, const QRect& crop = QRect());

// Asks for the user's profile picture at size 80 through the toast's own
// client (made here when a request is needed), the toast repainted when it
// arrives; nothing for a user that the organisation cache does not know or
// a picture that is cached or on its way.
void RequestToastPhoto(std::unique_ptr<Zentroapi>& client, qint64 team, qint64 user, QWidget* toast);

// The round photo of a toast: the pixmap filling the rectangle, clipped to
// its circle (DrawRoundPixmap), drawn from a cache of the last few, since a
// toast repaints at every step of its slide-in.
void DrawToastPhoto(QPainter* painter, const QRect& rect, const QPixmap& photo);

// The picture a toast shows for the user: the lock picture while the
// program is locked, else the cached profile picture, else the default.
QPixmap ToastPhoto(qint64 team, qint64 user, const QPixmap& lockPhoto, const QPixmap& defaultPhoto);

// The team's name for a toast's box; empty while the program is locked,
// when a toast tells nothing of what it is about.
QString ToastTeamName(qint64 team);

// One line of text at the rectangle's top-left corner, elided at the right
// to its width, emoji as 16 x 16 images; it never wraps (line breaks show as
// spaces). Returns the rectangle of the text drawn (its width, one line high);
// null for no text.
QRect DrawToastLine(QPainter* painter, const QRect& rect, const QFont& font, const QColor& colour,
                    const QString& text);

// A sender's name as DrawToastLine draws it, drawn once per name, font and
// colour and then kept: a colleague's toasts show the same name.
QRect DrawToastName(QPainter* painter, const QRect& rect, const QFont& font, const QColor& colour,
                    const QString& name);

// The team's name in its round grey box (DrawRoundBoxText, 8 points, at the
// rectangle's top-left corner, elided to its width); the box drawn is
// returned. Null for an empty name. Drawn once per team and kept.
QRect DrawToastTeamBox(QPainter* painter, const QRect& rect, const QString& teamName);

// What the event toast of a work item (a to-do or a schedule) shows: the
// photo, a headline of at most about two lines with the names in bold, the
// detail line in grey and the team's name in a box below.
void DrawItemToast(QPainter* painter, const QPixmap& photo, const QString& headline, const QStringList& names,
                   const QString& detail, const QString& teamName, const QFont& headlineFont,
                   const QFont& detailFont);
