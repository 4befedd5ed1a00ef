// The reader of the personal-information inspector's output, on any output:
// every pair it gives has a name without a colon or a line break, and the
// result is the same when the output is read again with LF line ends.

#include "FuzzKit.h"
#include "customer/PIIInspectionDlg.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString output = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    PIIInspectionDlg::PatternResult result;
    PIIInspectionDlg::ParsePatternResult(output, result);
    for (const auto& pair : result) {
        if (pair.first.isEmpty() || pair.first.contains(QLatin1Char(':'))
            || pair.first.contains(QLatin1Char('\n')))
            std::abort();
    }
    QString unix = output;
    unix.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    PIIInspectionDlg::PatternResult again;
    PIIInspectionDlg::ParsePatternResult(unix, again);
    if (again != result) {
        std::fprintf(stderr, "CR LF and LF read differently\n");
        std::abort();
    }
    return 0;
}
