#pragma once

#include <QByteArray>

/// The game's source of chance, for the main thread.
namespace Random {

/// From `least` up to but not including `bound`.
int Int(int least, int bound);
double Real(double least, double bound);

/// Makes Int and Real repeatable.
void Seed(quint32 seed);

/// From the operating system, fit for secrets; no seed affects it. Ends the program rather than give weak ones.
QByteArray SecureBytes(int count);

} // namespace Random
