// A pack the build made, installed as the program's DATAFILE resource so
// that its entries are read back through the runtime's own pack reader.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/resources.h"
#include "runtime/pack_reader.h"
#include "tests/support/test_support.h"

namespace testsupport {

class BuiltPackTest : public ::testing::Test {
protected:
    explicit BuiltPackTest(std::string packPath) : packPath_(std::move(packPath)) {}

    void SetUp() override {
        pack_ = ReadFileBytes(packPath_);
        ASSERT_FALSE(pack_.empty()) << packPath_;
        table_[0] = {"ZQV", "DATAFILE", pack_.data(), pack_.size()};
        platform::InstallResources(table_);
        wzSetPackName("DATAFILE");
    }
    void TearDown() override {
        wzSetPackName("");
        platform::InstallResources({});
    }

    // The entry's bytes; empty when the pack does not hold it.
    std::vector<uint8_t> Entry(const char* name) {
        char buffer[260];
        std::snprintf(buffer, sizeof buffer, "%s", name);
        const char* path = wzExtractPackFile(buffer);
        if (!path) return {};
        std::vector<uint8_t> bytes = ReadFileBytes(path);
        wzDeletePackFile();
        return bytes;
    }

private:
    TempBase temp_;
    std::string packPath_;
    std::vector<uint8_t> pack_;
    platform::EmbeddedResource table_[1];
};

}  // namespace testsupport
