// A fresh folder for the files of the running test. ctest runs every test in a process of
// its own and many at once, so each test gets a folder named after its suite and name
// (parameterised names included) and never meets another test's files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace korvamo::testing {

inline std::string Scratch_Dir(const std::string& base, const std::string& area) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    std::replace(leaf.begin(), leaf.end(), '/', '_');
    const std::string dir = base + "/" + area + "/" + leaf;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace korvamo::testing
