# Copies the starter data into a data root, leaving out the files that only
# document or check it.
file(COPY ${SOURCE}/ DESTINATION ${DEST}
     PATTERN "CMakeLists.txt" EXCLUDE
     PATTERN "SOURCES.md" EXCLUDE
     PATTERN "licenses" EXCLUDE
     PATTERN "tests" EXCLUDE)
