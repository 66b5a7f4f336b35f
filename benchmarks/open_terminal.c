/* The yardstick of the start-up benchmark: a C program that only opens the terminal with
 * ncursesw, shows one line and closes it again. */
#include <curses.h>
#include <locale.h>
#include <stdio.h>
/* Opens the terminal, draws one line, restores the terminal. */
int main(void) {
    setlocale(LC_ALL, "");
    SCREEN* s = newterm(NULL, stdout, stdin);
    if (s == NULL) return 2;
    start_color();
    mvaddstr(0, 0, "first screen");
    refresh();
    endwin();
    delscreen(s);
    return 0;
}
