#include "print/frame/ReportBlocks.h"

#include <array>

namespace print {

namespace {
std::array<ReportFunction, size_t(ReportRoutine::Count)> &routines()
{
    static std::array<ReportFunction, size_t(ReportRoutine::Count)> table;
    return table;
}

bool valid(ReportRoutine id) { return int(id) >= 0 && int(id) < int(ReportRoutine::Count); }
} // namespace

void RegisterReportRoutine(ReportRoutine id, ReportFunction f)
{
    if (valid(id))
        routines()[size_t(id)] = std::move(f);
}

bool HasReportRoutine(ReportRoutine id) { return valid(id) && bool(routines()[size_t(id)]); }

bool CallReportRoutine(ReportRoutine id, CmSurface &S, const PrintContext &ctx, const ReportCall &call)
{
    if (!HasReportRoutine(id))
        return false;
    routines()[size_t(id)](S, ctx, call);
    return true;
}

void ClearReportRoutines()
{
    for (auto &f : routines())
        f = nullptr;
}

} // namespace print
