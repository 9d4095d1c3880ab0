#include "Platform/Device/Random.h"

#include <QRandomGenerator>

#include <sodium.h>

#include <cstdlib>

namespace Random {
namespace {

QRandomGenerator& Generator()
{
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

} // namespace

int Int(int least, int bound)
{
    return Generator().bounded(least, bound);
}

double Real(double least, double bound)
{
    return least + Generator().bounded(bound - least);
}

void Seed(quint32 seed)
{
    Generator().seed(seed);
}

QByteArray SecureBytes(int count)
{
    // Qt's system generator quietly falls back to a weak one when the system's source fails; libsodium stops instead.
    static const bool isReady = sodium_init() >= 0;
    if (!isReady)
        std::abort();
    QByteArray bytes(count, Qt::Uninitialized);
    randombytes_buf(bytes.data(), static_cast<std::size_t>(bytes.size()));
    return bytes;
}

} // namespace Random
