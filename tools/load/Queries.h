#pragma once

#include "load/Fill.h"

#include <string>
#include <vector>

namespace Load {

/// The p50 and p99 of some timings, in milliseconds.
struct Spread {
    double p50 = 0;
    double p99 = 0;
    static Spread Of(const std::vector<double>& milliseconds);
};

struct QueriesReport {
    int players = 0;
    Spread nameSearch;
    Spread topHundred;
    int levelsStored = 0;
    bool levelCommitted = false;
    double levelReadMilliseconds = 0;
    double levelCommitMilliseconds = 0; ///< the transaction that appends one
    std::vector<std::string> faults;    ///< answers that were refused or wrong
};

/// Starts the server on a copy of the filled folder and times the queries over the protocol. Throws a LoadError.
QueriesReport TimeQueries(const FillPlan& plan);

} // namespace Load
