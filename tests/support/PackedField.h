#pragma once

namespace testenv {

// The value of a field of a packed record. Such a field lies at any address, while GoogleTest's comparisons bind a
// reference to each argument (undefined behaviour for a double or an integer out of its alignment); a comparison
// takes the field through this copy: EXPECT_EQ(fieldValue(d.Hiduke), day).
template <class T>
T fieldValue(T value)
{
    return value;
}

} // namespace testenv
