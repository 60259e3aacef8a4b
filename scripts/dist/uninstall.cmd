@echo off
rem Undoes install.cmd. The users' settings and caches stay. Run it as an administrator.
setlocal

set "SYSTEM=%SystemRoot%\System32"
if exist "%SystemRoot%\SysWOW64\regsvr32.exe" set "SYSTEM=%SystemRoot%\SysWOW64"
set "ENTRY=HKLM\Software\Microsoft\Office\Word\Addins\Quillmark.Quillmark"

"%SYSTEM%\reg.exe" delete "%ENTRY%" /f >nul 2>nul
"%SYSTEM%\reg.exe" query "%ENTRY%" >nul 2>nul
if not errorlevel 1 goto failed
"%SYSTEM%\regsvr32.exe" /s /u "%~dp0Quillmark.dll"
if errorlevel 1 goto failed
"%SYSTEM%\regsvr32.exe" /s /u "%~dp0Ravelink.dll"
if errorlevel 1 goto failed

rem The tools classes go only when it is our library that serves them.
"%SYSTEM%\reg.exe" query "HKCR\CLSID\{5B07B2DB-ADEB-497B-AD64-73B38756DF45}\InprocServer32" 2>nul | "%SYSTEM%\find.exe" "QVTools.dll" >nul
if errorlevel 1 goto done
"%SYSTEM%\regsvr32.exe" /s /u "%~dp0QVTools.dll"
if errorlevel 1 goto failed

:done
echo Quillmark is removed.
exit /b 0

:failed
echo Quillmark could not be removed. Run this file as an administrator, beside the three libraries.
exit /b 1
