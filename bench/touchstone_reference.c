/* The reference for reading a Touchstone file: the least a reader does.
 * It reads the whole file, skips comments and the option line, splits
 * every other line at blanks and converts each word with strtod; it checks
 * nothing and prints how many numbers it read. bench/run compiles it and
 * times it beside `orben measure` on the same file. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    FILE* file = fopen(argv[1], "rb");
    if (!file) return 1;
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* text = malloc((size_t)size + 1);
    if (!text || fread(text, 1, (size_t)size, file) != (size_t)size) return 1;
    fclose(file);
    text[size] = '\0';
    long numbers = 0;
    double sum = 0;
    for (char* line = text; line && *line;) {
        char* end = strchr(line, '\n');
        if (end) *end = '\0';
        char* comment = strchr(line, '!');
        if (comment) *comment = '\0';
        if (line[0] != '#')
            for (char* word = strtok(line, " \t\r"); word; word = strtok(NULL, " \t\r")) {
                sum += strtod(word, NULL);
                ++numbers;
            }
        line = end ? end + 1 : NULL;
    }
    printf("%ld numbers (sum %g)\n", numbers, sum);
    free(text);
    return 0;
}
