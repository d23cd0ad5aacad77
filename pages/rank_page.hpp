// The ranking of the cores for a job as a full-screen page: the job chosen
// from a list, its values, the bands and the limits asked one by one, then
// every core of the catalogue in a list, best first, with its turns, worst
// band and verdict. Choosing a core opens the page of that core with those
// turns and the job's values.
#pragma once

namespace orben {

// The page until Esc in its list of jobs: the job, its prompts, the
// ranking, and back to the jobs. Esc in a prompt, or in the ranking,
// returns to the list of jobs.
void RankLoop();

}  // namespace orben
