/*
 * Opens stores on a file in a temporary folder and compares what they return, what they leave on
 * disk and what they log. A store reads its file when it is made and writes at `flush` or when it
 * is destroyed, so the tests depend on where a store's scope ends.
 */
#include "platform/storage/file.h"
#include "tests/support/engine_test.h"

#include <fstream>

namespace moss::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::string_literals;

class KeyValueStoreTest : public ::testing::Test {
protected:
    std::string text_of(const char* suffix = "") const {
        // A file that cannot be read gives "none", which tells it from an empty one.
        Result<std::string> text = read_file(file.string() + suffix, 1000);
        return text ? *text : "none";
    }

    LogCapture log;
    host::TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "save";
};

TEST_F(KeyValueStoreTest, TwoStoresOnOneFileKeepEachOthersKeys) {
    file = folder.path() / "not" / "made" / "yet";
    KeyValueStore first(file);
    KeyValueStore second(file);
    first.set_integer("a", -7);
    first.flush();
    // This store was opened before "a" was written, so its flush must merge with the file instead
    // of replacing it.
    second.set_integer("b", 2);
    second.flush();

    const KeyValueStore third(file);
    EXPECT_EQ(third.get_integer("a"), -7);
    EXPECT_EQ(third.get_integer("b"), 2);
    EXPECT_EQ(third.get_integer("c"), 0);
    EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(KeyValueStoreTest, ADamagedFileIsSetAsideAndItsReadableKeysAreKept) {
    for (const auto& [damaged, mended] : {
             // Lost are an empty value, one too big for an int, an empty key and trailing text. A
             // missing last newline alone counts as damage too. The `s` keeps the zero bytes, and
             // the split literal stops `b` from being read as part of `\xff`.
             std::pair{"a=1\nb=\nc=99999999999\n=4\nd=1x\ne=5\n"s, "a=1\ne=5\n"},
             {"a=1\nb=2"s, "a=1\nb=2\n"},
             {"a=1\0\0\xff"s + "b=2\n", "a=1\nb=2\n"},
             {""s, "none"},
         }) {
        std::ofstream(file) << damaged;
        const KeyValueStore store(file);
        const KeyValueStore next_time(file);
        EXPECT_EQ(text_of(), mended);
        EXPECT_EQ(text_of(".damaged"), damaged);
        // One line for two stores: the second finds nothing left to report.
        EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre(HasSubstr(file.string())));
    }
}

TEST_F(KeyValueStoreTest, AFailedFlushIsLoggedLeavesTheFileWholeAndIsMadeGoodAtTheEnd) {
    std::ofstream(file) << "a=1\n";
    // A directory in the temporary file's place makes every flush fail until it is removed.
    const std::filesystem::path obstacle = file.string() + ".tmp";
    std::filesystem::create_directory(obstacle);
    {
        KeyValueStore store(file);
        store.set_integer("b", 1);
        store.flush();
        store.flush();
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("save: Is a directory")));
        EXPECT_EQ(text_of(), "a=1\n");
        EXPECT_EQ(store.get_integer("b"), 1);
        std::filesystem::remove(obstacle);
    }
    EXPECT_EQ(text_of(), "a=1\nb=1\n");
}

} // namespace
} // namespace moss::testing
