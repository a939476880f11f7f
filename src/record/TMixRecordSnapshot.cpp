#include "record/TMixRecordSnapshot.h"

#include <cstring>

#include "record/TIPData.h"

TMixRecordSnapshot::TMixRecordSnapshot() = default;
TMixRecordSnapshot::~TMixRecordSnapshot() = default;

void TMixRecordSnapshot::take(const TIPData &d)
{
    if (copy_)
        *copy_ = d;
    else
        copy_ = std::make_unique<TIPData>(d);
}

void TMixRecordSnapshot::restoreInto(TIPData &d) const
{
    if (copy_)
        d = *copy_;
}

bool TMixRecordSnapshot::differs(const TIPData &d) const
{
    // The record is one packed image without padding (its size is asserted with it), so a byte comparison is a
    // comparison of every field.
    return copy_ && std::memcmp(copy_.get(), &d, sizeof(TIPData)) != 0;
}

void TMixRecordSnapshot::clear() { copy_.reset(); }
