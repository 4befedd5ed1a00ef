#include "widgets/TimePicker.h"

#include "app/GlobalConfig.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "constants/Palette.h"
#include "constants/TimeFormats.h"
#include "widgets/QSkinComboItemDelegate.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>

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

// With the locale's AM or PM word in upper case.
QString formatTime(const QLocale& locale, const QTime& time)
{
    if (!time.isValid())
        return QString();
    return locale.toString(time, TimePickerDisplayFormat);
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
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { SetTime(itemText(index)); });
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this]() { SetTime(currentText()); });
    FillTimes();
    setItemDelegate(new QSkinComboItemDelegate(this));
    arrow_ = ResourcePixmap(QStringLiteral("icon_dropbox.png"));
}

void TimePicker::FillTimes()
{
    const QLocale locale = languageLocale();
    for (int seconds = 0; seconds < 24 * 3600; seconds += 900)
        addItem(QIcon(), formatTime(locale, QTime(0, 0).addSecs(seconds)));
}

QString TimePicker::FormatTime(const QTime& time)
{
    return formatTime(languageLocale(), time);
}

QTime TimePicker::ParseTime(const QString& text)
{
    const QLocale locale = languageLocale();
    QString english = text;
    if (!locale.amText().isEmpty())
        english.replace(locale.amText(), QStringLiteral("AM"), Qt::CaseSensitive);
    if (!locale.pmText().isEmpty())
        english.replace(locale.pmText(), QStringLiteral("PM"), Qt::CaseSensitive);
    const QLocale reader(QLocale::English);
    for (const QString& format : TimePickerInputFormats) {
        const QTime time = reader.toTime(english, format);
        if (time.isValid())
            return time;
    }
    return QTime();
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
