/*
 * Ordinary process entry point: talvik::run's result becomes the exit status.
 */
#include "src/lib.h"

namespace talvik_desktop {

int main() { return talvik::run(); }

}  // namespace talvik_desktop

int main() { return talvik_desktop::main(); }
