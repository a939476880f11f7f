#pragma once
#include <QString>
#include <concepts>

#include "core/NumberText.h"
#include "platform/DelphiFormat.h"

// The short forms the calculation and sheet code reads and formats numbers with. A file takes the ones it uses
// with using-declarations in its own anonymous namespace (`using shorthand::N;`), so the files of one library can
// be compiled together without each defining its own copy.
namespace shorthand {

// A cell, field or setting text as a number; a text that is not a number counts 0.
inline double N(const QString &s) { return StrToFloatOrZero(s); }
// The same for a fixed-length record text.
template <class T>
    requires requires(const T &t) {
        { t.str() } -> std::convertible_to<QString>;
    }
double N(const T &s)
{
    return StrToFloatOrZero(s.str());
}
// N under the names some files read it by ("zero when not a number").
inline double Z(const QString &s) { return StrToFloatOrZero(s); }
inline double num(const QString &s) { return StrToFloatOrZero(s); }

// X through a format mask such as "0.00".
inline QString mask(const char *m, double x) { return platform::FormatFloat(QString::fromLatin1(m), x); }
// X with two decimals.
inline QString fmt2(double x) { return platform::FormatFloat(QStringLiteral("0.00"), x); }

// A UTF-8 literal as a text.
inline QString E(const char *s) { return QString::fromUtf8(s); }

} // namespace shorthand
