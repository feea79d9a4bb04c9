#include "shell/general.h"

#include "common/paths.h"

namespace kvt {

General& GENERAL() {
    static General g;
    return g;
}

void ResetGeneral() { GENERAL() = General(); }

QString DataFilePath(const QString& fileName) { return ResolvePath(GENERAL().data_path + fileName); }

}  // namespace kvt
