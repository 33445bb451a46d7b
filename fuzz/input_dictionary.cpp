// Prints the command line's input options and the design files' input keys as
// libFuzzer dictionary entries, from the input schema, so that the cli
// target's dictionary names every input without a list of its own.
#include <iostream>

#include "engine/input_schema.h"

int main() {
    std::cout << "# The inputs of the schema: their options, and their keys as a design file quotes them.\n";
    for (const resonara::InputRow& input : resonara::kInputSchema) {
        std::cout << '"' << input.option << "\"\n\"\\\"" << input.key << "\\\"\"\n";
    }
}
