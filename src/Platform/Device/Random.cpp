#include "Platform/Device/Random.h"

#include <QRandomGenerator>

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
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->generate());
    return bytes;
}

} // namespace Random
