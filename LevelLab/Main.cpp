/*
 * Hands Run the arguments without the program's name and returns its status.
 */
#include <iostream>

#include "Commands.h"

int main(int argc, char** argv) {
  return pigment::lab::Run({argv + 1, argv + argc}, std::cout, std::cerr);
}
