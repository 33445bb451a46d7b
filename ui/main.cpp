/*
 * Returns the status of an information request found in the arguments, or else runs the
 * application.
 */
#include <iostream>

#include "ui/enclosure_app.h"
#include "ui/program_arguments.h"

namespace {
resonara::CEnclosureApp theApp;
}

int main(int argc, char** argv) {
    if (const auto status = resonara::AnswerInformationRequest(argc, argv, std::cout)) return *status;
    return theApp.Run(argc, argv);
}
