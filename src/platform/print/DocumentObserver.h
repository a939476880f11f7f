#pragma once
#include <functional>

#include "platform/print/PageDocument.h"

namespace platform {

// One process-wide listener told of every printed document when its recording is finished: the preview document
// at EndDoc, the preview control at its EndDoc, and either when it goes away with pages it never finished. The
// program installs none; the tests install one that checks every page the tests produce.
using DocumentFinished = std::function<void(const PageDocument &)>;

// Installs the listener (an empty function removes it).
void setDocumentFinishedObserver(DocumentFinished observer);
// Tells the listener, if there is one, that doc is finished.
void notifyDocumentFinished(const PageDocument &doc);

} // namespace platform
