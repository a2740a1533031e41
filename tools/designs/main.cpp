// Prints the five windows' designs as JSON, for a front end built from them.
#include "forms/DesignJson.h"

#include <cstdio>

int main()
{
    const std::string json = runovnik::DesignsAsJson();
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() && std::fputc('\n', stdout) != EOF ? 0 : 1;
}
