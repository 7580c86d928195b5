/*
 * Runs every registered test, after Google Test takes its own flags from the command line.
 */
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
