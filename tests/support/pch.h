// Precompiled header of the test programs: that of the libraries with windows plus GoogleTest and GoogleMock.
#pragma once
#include "../../src/pch.h"
#ifdef __cplusplus
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
