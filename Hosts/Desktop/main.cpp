#include <exception>
#include <iostream>
#include <stdexcept>

#include "DesktopGame.h"
#include "Options.h"

int main(int argc, char** argv) {
  using namespace pigment;

  Options options;
  try {
    options = ParseOptions({argv + 1, argv + argc});
  } catch (const std::invalid_argument& error) {
    std::cerr << "pigment: " << error.what() << '\n' << kUsage;
    return 2;
  }

  try {
    if (options.help) {
      std::cout << kUsage << kHelp;
    } else if (options.version) {
      std::cout << "pigment " << PIGMENT_VERSION << '\n';
    } else {
      DesktopGame(options).Run();
    }
  } catch (const std::exception& error) {
    std::cerr << "pigment: " << error.what() << '\n';
    return 1;
  }
}
