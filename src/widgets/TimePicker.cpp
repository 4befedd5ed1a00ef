#include "widgets/TimePicker.h"

#include "app/GlobalConfig.h"
#include "common/DateTexts.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "widgets/QSkinComboItemDelegate.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>

namespace {

// The language setting's locale; an empty or unknown name gives "C".
QLocale languageLocale()
{
    const QString name = GlobalConfig::instance() ? GlobalConfig::instance()->GetLanguage() : QString();
    if (name.isEmpty())
        return QLocale::c();
    const QLocale locale(name);
    if (locale.language() == QLocale::C)
        return QLocale::c();
    return locale;
}

} // namespace

TimePicker::TimePicker(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // The box and its list are drawn from their palettes, the skin's; its
    // frameless field needs its own rule for the skin's white.
    SetSkinPalette(this);
    SetSkinPalette(view());
    SetLineEditStyle(lineEdit(), Qt::white, 0, 0, 0, 0, QColor());
    setInsertPolicy(QComboBox::NoInsert);
    // A row chosen gives its own time, never its text read back; no row
    // (a time between the quarters) shows the kept time again.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SetTime(index >= 0 ? itemData(index).toTime() : QTime()); });
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this]() { SetTime(currentText()); });
    FillTimes();
    setItemDelegate(new QSkinComboItemDelegate(this));
    arrow_ = ResourcePixmap(QStringLiteral("icon_dropbox.png"));
}

void TimePicker::FillTimes()
{
    for (int seconds = 0; seconds < 24 * 3600; seconds += 900) {
        const QTime time = QTime(0, 0).addSecs(seconds);
        addItem(QIcon(), FormatTime(time), time);
    }
}

QString TimePicker::FormatTime(const QTime& time)
{
    if (!time.isValid())
        return QString();
    return AmPmTimeText(time);
}

QTime TimePicker::ParseTime(const QString& text)
{
    // The half of the day before or after the time, as the catalogue, the
    // language's locale or English words it; the hour on the 12-hour clock.
    QString rest = text.simplified();
    const QLocale locale = languageLocale();
    const auto take = [&rest](const QStringList& words) {
        for (const QString& word : words) {
            if (word.isEmpty())
                continue;
            if (rest.startsWith(word, Qt::CaseInsensitive)) {
                rest.remove(0, word.size());
                return true;
            }
            if (rest.endsWith(word, Qt::CaseInsensitive)) {
                rest.chop(word.size());
                return true;
            }
        }
        return false;
    };
    int half = 0;
    if (take({ HalfDayWord(0), QStringLiteral("AM"), locale.amText() }))
        half = 0;
    else if (take({ HalfDayWord(12), QStringLiteral("PM"), locale.pmText() }))
        half = 12;
    else
        return QTime();
    static const QRegularExpression clock(QStringLiteral("^\\s*(\\d{1,2}):(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch match = clock.match(rest);
    if (!match.hasMatch())
        return QTime();
    const int hour = match.captured(1).toInt();
    const int minute = match.captured(2).toInt();
    if (hour > 12 || minute > 59)
        return QTime();
    return QTime(hour % 12 + half, minute);
}

void TimePicker::SetTime(const QTime& time)
{
    if (time.isValid())
        time_ = time;
    setEditText(FormatTime(time_));
    emit sig_SetTime(time_);
}

void TimePicker::SetTime(const QString& time)
{
    SetTime(ParseTime(time));
}

void TimePicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Qt::white);
    painter.setPen(QPen(LineColor, 1));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    if (!arrow_.isNull()) {
        const int left = area.right() - arrow_.width() - 4;
        const int top = (area.top() + area.bottom()) / 2 - (arrow_.height() - 1) / 2;
        painter.drawPixmap(left, top, arrow_);
    }
}
