#pragma once
#include <memory>

struct TIPData;

// A copy of the mix design record taken at one moment: a window that writes into the record while it is open puts
// the record back as it found it when its work is dropped, and can tell whether its commands changed the record
// since. Holds nothing (and compares equal to any record) until the first take.
class TMixRecordSnapshot {
public:
    TMixRecordSnapshot();
    ~TMixRecordSnapshot();
    TMixRecordSnapshot(const TMixRecordSnapshot &) = delete;
    TMixRecordSnapshot &operator=(const TMixRecordSnapshot &) = delete;

    // Copies d, replacing any copy taken before.
    void take(const TIPData &d);
    // Writes the copy back over d; nothing when none was taken.
    void restoreInto(TIPData &d) const;
    // Whether d differs, byte for byte, from the copy; false when none was taken.
    bool differs(const TIPData &d) const;
    // Forgets the copy.
    void clear();

private:
    std::unique_ptr<TIPData> copy_;
};
