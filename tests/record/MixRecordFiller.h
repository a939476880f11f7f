#pragma once
#include <cstdint>
#include <cstring>

#include <QString>

#include "record/TIPData.h"

// Fills every field of the header, 規格, plant and material blocks of a record with values that differ
// from field to field (and from one seed to another), each fitting its field: Japanese text where there is room, so
// that the code page conversion is exercised too.
class MixRecordFiller {
public:
    explicit MixRecordFiller(int seed) : n_(seed * 100000) {}

    void fill(TIPData &d);

    template <int N>
    void operator()(platform::ShortStr<N> &s)
    {
        ++n_;
        const QString digits = QString::number(n_ % 1000000);
        s = N >= 8 ? QStringLiteral("値") + digits : digits.right(N);
    }
    template <class T, size_t K>
    void operator()(T (&a)[K])
    {
        for (auto &e : a)
            (*this)(e);
    }
    void operator()(int32_t &i) { i = ++n_ % 1000000; }
    void operator()(double &day) { day = 30000 + (++n_ % 20000); }
    void operator()(uint8_t &b) { b = 1; }

private:
    int n_;
};

// The texts of a record's blocks compared byte for byte (the records write zeros past a text's length).
template <class T>
bool sameBytes(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
