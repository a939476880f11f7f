#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

#include <QString>

#include "record/TIPData.h"

// Fills every field of the header, 規格, plant and material blocks of a record with values that differ
// from field to field (and from one seed to another), each fitting its field: Japanese text where there is room, so
// that the code page conversion is exercised too.
class MixRecordFiller {
public:
    explicit MixRecordFiller(int seed) : n_(seed * 100000) {}

    void fill(TIPData &d);

    // Fills the field of type T at field, which may lie at any address of the packed record.
    template <class T>
    void at(void *field)
    {
        if constexpr (std::is_array_v<T>) {
            using Element = std::remove_extent_t<T>;
            for (size_t k = 0; k < std::extent_v<T>; ++k)
                at<Element>(static_cast<char *>(field) + k * sizeof(Element));
        } else if constexpr (std::is_arithmetic_v<T>) {
            const T v = next<T>();
            std::memcpy(field, &v, sizeof v);
        } else {
            static_assert(alignof(T) == 1, "a packed text or block");
            text(*static_cast<T *>(field));
        }
    }

    // The same for a text or an array of texts, which lie at any address.
    template <class T>
        requires(alignof(T) == 1)
    void operator()(T &field)
    {
        at<T>(&field);
    }

private:
    template <int N>
    void text(platform::ShortStr<N> &s)
    {
        ++n_;
        const QString digits = QString::number(n_ % 1000000);
        s = N >= 8 ? QStringLiteral("値") + digits : digits.right(N);
    }
    template <class T>
    T next()
    {
        if constexpr (std::is_same_v<T, double>)
            return 30000 + (++n_ % 20000); // a day
        else if constexpr (std::is_same_v<T, uint8_t>)
            return 1;
        else
            return T(++n_ % 1000000);
    }

    int n_;
};

// The texts of a record's blocks compared byte for byte (the records write zeros past a text's length).
template <class T>
bool sameBytes(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
