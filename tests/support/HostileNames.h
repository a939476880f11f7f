#pragma once
// The hostile table every store of a typed name gets (a mix, a plant, the company, each register, a LEAB
// simulation, a sample, a project): names no store may keep, each refused with a message and nothing stored, and
// names whose blanks at the ends are no part of them, each stored as the name without them (one record, one row,
// one file, the box then showing it so). A name with the same blanks as another is the same record: storing it
// over the other asks first.
#include <QString>
#include <QStringList>
#include <vector>

namespace hostilenames {

// Blanks alone (half-width; the full-width space U+3000 with a tab), and a tab or a line end a paste brings inside.
inline const QStringList &Refused()
{
    static const QStringList names = {QStringLiteral("   "), QStringLiteral("\u3000\t"), QStringLiteral("名\t前"),
                                      QStringLiteral("名\n前"), QStringLiteral("名\r\n前")};
    return names;
}

// A name typed with blanks at its ends, and the name it is stored as.
struct Padded {
    QString typed;
    QString stored;
};
inline const std::vector<Padded> &PaddedNames()
{
    static const std::vector<Padded> names = {{QStringLiteral(" N1 "), QStringLiteral("N1")},
                                              {QStringLiteral("N1\u3000"), QStringLiteral("N1")},
                                              {QStringLiteral("\u3000N1\t"), QStringLiteral("N1")}};
    return names;
}

} // namespace hostilenames
