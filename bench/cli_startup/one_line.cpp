// The least a C++ program that prints one line costs to start: the yardstick
// for the start-up of resonara-cli.
#include <iostream>

int main() {
    std::cout << "one line\n";
    return 0;
}
