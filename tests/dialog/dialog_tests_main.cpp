// The dialog tests expect German, the program's first language, unless a test switches the
// language itself: the program's texts, templates and menus are taken in German from the start.
#include "core/texts.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    durud::UseLanguage(durud::Language::German);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
