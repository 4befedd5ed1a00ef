#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
struct AdapterRow;
}

// Seconds since the user's last keyboard or mouse input (0 when unknown).
quint32 GetSystemIdleSec_Win();
// The same arithmetic on two tick counts, right across the counter's wrap.
quint32 IdleSecondsBetween(quint32 nowTick, quint32 lastInputTick);

bool IsWindows10();
bool HasTouchScreen();
QString FileVersionText(const QString& executablePath);
QString ModuleFilePath();
QString ProgramFolderPath();

// Hardware address of the adapter that carries traffic, "AA:BB:CC:DD:EE:FF".
QString MacAddressText();
// The choice MacAddressText makes from an interface table.
QString SelectMacAddress(const QList<platform::AdapterRow>& rows);
QString AdapterAddressText();
QStringList AllAdapterAddresses();

int RandomInt(int minimum, int maximum);
bool PercentChance(int percent);
bool PercentAtLeast(int threshold, int part, int total);
bool PercentAtLeast(int threshold, qint64 part, qint64 total);
