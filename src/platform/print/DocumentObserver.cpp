/*
 * Keeps the listener in a function-local static, built on first use, which both functions reach
 * through one accessor.
 */
#include "platform/print/DocumentObserver.h"

#include <utility>

namespace platform {
namespace {

DocumentFinished &observer()
{
    static DocumentFinished instance;
    return instance;
}

} // namespace

void setDocumentFinishedObserver(DocumentFinished o) { observer() = std::move(o); }

void notifyDocumentFinished(const PageDocument &doc)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (observer())
        observer()(doc);
}

} // namespace platform
