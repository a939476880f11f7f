#pragma once
#include <QString>
#include <vector>

#include "platform/print/PageTypes.h"

namespace platform {

// The pages of one printed document and the title it goes to the printer under.
struct PageDocument {
    QString title;
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
};

} // namespace platform
