#pragma once

// A test's texts in English and its sizes at a text scale, for as long as
// the object lives: the English catalogue installed, the DPI factor and the
// text scale set; both back to 100 % when it goes, also after a failure.

#include "common/AppFont.h"
#include "image/DpiScale.h"

#include <QCoreApplication>
#include <QTranslator>

class EnglishAtScale
{
public:
    explicit EnglishAtScale(int percent)
    {
        loaded_ = english_.load(QStringLiteral(":/Zentro/Zentro_en.qm"));
        if (loaded_)
            QCoreApplication::installTranslator(&english_);
        SetDpiScaleFactor(float(percent) / 100.0f);
        AppFont::SetTextScale(percent);
    }
    ~EnglishAtScale()
    {
        AppFont::SetTextScale(100);
        SetDpiScaleFactor(1.0f);
        if (loaded_)
            QCoreApplication::removeTranslator(&english_);
    }
    EnglishAtScale(const EnglishAtScale&) = delete;
    EnglishAtScale& operator=(const EnglishAtScale&) = delete;

    // Whether the English catalogue is in the resource bundle.
    bool Loaded() const { return loaded_; }

private:
    QTranslator english_;
    bool loaded_ = false;
};
