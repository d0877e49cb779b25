// The kept inputs of a fuzzer, run by the normal test run: every file in its
// regression folder (each an input it once crashed on) and its seeds go
// through the fuzzer's own entry point, one test per file. A fuzzer that
// finds a fault aborts, which fails that file's test.
//
// VWA_FUZZER_NAME: the fuzzer's name, which names the tests.
// VWA_FUZZ_INPUT_DIRS: the folders, separated by '|' (a missing or empty
// one holds nothing yet).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace
{

struct TFuzzInput {
    QString Path;
    std::string TestName;
};

std::vector<TFuzzInput> KeptInputs()
{
    std::vector<TFuzzInput> inputs;
    const QStringList dirs =
        QString::fromUtf8(VWA_FUZZ_INPUT_DIRS).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString &dir : dirs) {
        const QString kind = dir.endsWith(QLatin1String("-seeds")) ? QStringLiteral("seed")
                                                                   : QStringLiteral("regression");
        for (const QFileInfo &file : QDir(dir).entryInfoList(QDir::Files, QDir::Name)) {
            QString name = kind + QLatin1Char('_') + file.fileName();
            for (QChar &c : name)
                if (!c.isLetterOrNumber())
                    c = QLatin1Char('_');
            inputs.push_back({file.filePath(), name.toStdString()});
        }
    }
    return inputs;
}

void PrintTo(const TFuzzInput &input, std::ostream *out)
{
    *out << input.Path.toStdString();
}

class FuzzInput : public testing::TestWithParam<TFuzzInput>
{
};

TEST_P(FuzzInput, GoesThroughTheFuzzTarget)
{
    QFile file(GetParam().Path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam().Path.toStdString();
    const QByteArray bytes = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                           static_cast<size_t>(bytes.size()));
}

// The tests are named after the fuzzer: fuzz_swf_load/FuzzInput...
#define VWA_KEPT_INPUTS(fuzzer)                                                                    \
    INSTANTIATE_TEST_SUITE_P(                                                                      \
        fuzzer, FuzzInput, testing::ValuesIn(KeptInputs()),                                        \
        [](const testing::TestParamInfo<TFuzzInput> &input) { return input.param.TestName; })
VWA_KEPT_INPUTS(VWA_FUZZER_NAME);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzInput);

} // namespace

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
