#include "core/build/MVK_BuildConfig.h"

#include "platform/json/JsonFields.h"
#include "support/Paths.h"

#include <QTemporaryFile>
#include <gmock/gmock.h>

namespace ostrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

MVK_BuildConfig Development()
{
    return MVK_BuildConfig::Load(test::SourcePath("config/development.json"));
}

MVK_BuildConfig LoadWith(const QString& key, const Json& value)
{
    QTemporaryFile file;
    file.open();
    file.write(ToJsonValue(Development()).Set(key, value).Dump().toUtf8());
    file.close();
    return MVK_BuildConfig::Load(file.fileName());
}

TEST(BuildConfig, TheCompiledInOneLoads)
{
    EXPECT_NO_THROW(MVK_BuildConfig::Load());
}

TEST(BuildConfig, OnlyDevelopmentUsesTheDevelopmentAddresses)
{
    MVK_BuildConfig config = Development();
    config.productionUrls.apiUrl = "https://api.example";
    EXPECT_EQ(config.Urls().apiUrl, "http://127.0.0.1:7350/api");
    config.environment = MVK_BuildEnums::MVK_Environments::STAGE;
    EXPECT_EQ(config.Urls().apiUrl, "https://api.example");
}

TEST(BuildConfig, ABadFileGivesOneLineThatNamesTheFault)
{
    const auto says = [](const char* text) {
        return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(text), Not(HasSubstr("\n"))));
    };
    EXPECT_THAT([] { MVK_BuildConfig::Load("/no/such.json"); }, says("/no/such.json"));
    EXPECT_THAT([] { MVK_BuildConfig::Load(test::SourcePath("CMakeLists.txt")); }, says("not valid JSON"));
    EXPECT_THAT([] { MVK_BuildConfig::Load(test::SourcePath("config/production.template.json")); },
                says("productionUrls.apiUrl"));
    EXPECT_THAT([] { LoadWith("environment", "LIVE"); }, says("environment: expected one of"));
    EXPECT_THAT([] { LoadWith("cryptography", {{"passwordHash", "short"}}); }, says("cryptography.passwordHash"));
}

} // namespace
} // namespace ostrel
