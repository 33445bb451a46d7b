// Prints the command line's input options and the design files' input keys as
// libFuzzer dictionary entries, from the input schema, so that the cli
// target's dictionary names every input without a list of its own.
#include <iostream>

#include "engine/circuit_schema.h"
#include "engine/input_schema.h"

int main() {
    std::cout << "# The inputs of the schema: their options, and their keys as a design file quotes them.\n";
    const auto print = [](const auto& input) {
        std::cout << '"' << input.option << "\"\n\"\\\"" << input.key << "\\\"\"\n";
    };
    for (const resonara::InputRow& input : resonara::kInputSchema) print(input);
    for (const resonara::CircuitInputRow& input : resonara::kCircuitInputSchema) print(input);
}
