#pragma once
#include <QString>
#include <vector>

#include "platform/print/PageDocument.h"

class QPagedPaintDevice;

namespace platform {

// Paints the pages (0-based indices, in the order given) of doc on a paged device (printer or PDF writer), one
// paper per page, each in its own paper size. The device must be set to paint from the paper's corner.
void paintPages(const PageDocument &doc, const std::vector<int> &pages, QPagedPaintDevice &device);

// Writes every page of doc to a PDF file (texts stay text, in the IPA fonts), replacing the file only when the
// whole document was written. False with *error set when the file cannot be written.
bool writePdf(const PageDocument &doc, const QString &fileName, QString *error = nullptr);

} // namespace platform
