// console/main.cpp: the console program vexil FILE N.
#include <iostream>
#include <string>
#include <vector>

#include "console/console_run.h"
#include "convert/run_files.h"

int main(int argc, char** argv) {
  vexil::RemoveRunFilesOnSignal();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return vexil::ConsoleMain(args, std::cout, std::cin);
}
