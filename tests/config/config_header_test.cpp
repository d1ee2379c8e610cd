// The generated configuration header hands the program the environment file
// path and the version exactly as they were configured: the string the
// compiler reads from the header is the cache value, byte for byte.

#include "orva_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

TEST(ConfigHeader, EnvironmentFileIsTheConfiguredPath) {
    std::ifstream in(ORVA_CONFIGURED_ENVIRONMENT_FILE_TXT, std::ios::binary);
    ASSERT_TRUE(in) << ORVA_CONFIGURED_ENVIRONMENT_FILE_TXT;
    const std::string configured{std::istreambuf_iterator<char>(in),
                                 std::istreambuf_iterator<char>()};
    ASSERT_FALSE(configured.empty());
    EXPECT_EQ(std::string_view(ORVA_ENVIRONMENT_FILE), configured);
}

TEST(ConfigHeader, VersionIsTheProjectVersion) {
    EXPECT_EQ(std::string_view(ORVA_VERSION), ORVA_CONFIGURED_VERSION);
}

} // namespace
