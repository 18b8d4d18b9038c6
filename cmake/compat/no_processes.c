/* A web page cannot start programs: the C library of the browser build has no posix_spawnp, and
   this one says so the way a system without the program would. Opening a web address goes through
   the page instead (engine/platform/Application.cpp). */
#include <errno.h>
#include <spawn.h>

int posix_spawnp(pid_t* pid, const char* file, const posix_spawn_file_actions_t* actions,
                 const posix_spawnattr_t* attr, char* const argv[], char* const envp[]) {
  (void)pid;
  (void)file;
  (void)actions;
  (void)attr;
  (void)argv;
  (void)envp;
  return ENOSYS;
}
