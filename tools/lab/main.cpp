/*
 * Passes the arguments after the program's name and the standard streams to Lab::Run, whose result
 * is the exit code.
 */
#include "lab/Commands.h"

#include <iostream>

int main(int argc, char** argv)
{
    return Lab::Run({argv + 1, argv + argc}, {std::cin, std::cout, std::cerr});
}
