#include "core/build/tool/MVK_Manifestor.h"

#include <QHashFunctions>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "Usage: ostrel_manifestor FOLDER [SCHEME...]\n"
                     "Writes the deep-link activity into FOLDER/android/AndroidManifest.xml.\n";
        return 2;
    }

    // Qt writes attributes in the order of a hash, and the same input should give the same file.
    QHashSeed::setDeterministicGlobalSeed();
    try {
        ostrel::MVK_Manifestor::UpdateManifest(argv[1], QStringList(argv + 2, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
