/*
 * Hands the command line to run and returns its result as exit code.
 */
#include "app/cli/Commands.h"

int main(int argc, char** argv) {
  return lumetra::cli::run(argc, argv);
}
