#pragma once
#include <QString>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/print/TplPrev.h"
#include "print/draw/PlDraw.h"
#include "record/TIPData.h"

// A zeroed mix design record and a preview page whose unit (0, 0) is the sheet's corner, so that a recorded unit
// is a sheet centimetre times 100. The unit (0, 0) lies on the paper's corner too, so a sheet centimetre stands on
// the paper where the print driver puts it (its origin 2.5, 2.0 cm on the document's 25, 20 mm margins) and the
// page check reads the page as printed.
namespace summarytest {

inline std::unique_ptr<TIPData> emptyRecord()
{
    auto d = std::make_unique<TIPData>();
    std::memset(static_cast<void *>(d.get()), 0, sizeof(TIPData));
    return d;
}

struct Sheet {
    platform::TplPrev pl;
    Sheet()
    {
        print::CmOriginX = 0;
        print::CmOriginY = 0;
        pl.SetMargins(0, 0);
        pl.BeginDoc();
    }
    const std::vector<platform::PageOp> &ops() const { return pl.CurrentPage()->ops; }
    // The text operations showing exactly s.
    std::vector<const platform::PageOp *> texts(const QString &s) const
    {
        std::vector<const platform::PageOp *> out;
        for (const auto &op : ops())
            if ((op.kind == platform::PageOp::TextRect || op.kind == platform::PageOp::Text) && op.text == s)
                out.push_back(&op);
        return out;
    }
    const platform::PageOp *text(const QString &s) const
    {
        const auto t = texts(s);
        return t.empty() ? nullptr : t.front();
    }
};

} // namespace summarytest
